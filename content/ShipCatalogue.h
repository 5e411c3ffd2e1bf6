#pragma once

#include <filesystem>

namespace Varnel
{
class PurchaseUnit;
class ShipLibrary;
class ShipManager;
} // namespace Varnel

namespace Varnel::Content
{

class ContentLibrary;

// Builds the ship catalogue from content/ships.json: one ship asset, model template and
// palette materials per entry, the library and the manager that shows them.
class ShipCatalogue
{
public:
    struct Built
    {
        ShipLibrary* library = nullptr;
        ShipManager* manager = nullptr;
    };

    static std::filesystem::path DefaultFile();
    // Ships priced in real money are left out (the store completes only currency packs), and
    // so are ships priced in adverts when no advert unit is given. Nothing built (both null)
    // with a log line on a bad file.
    static Built Load(ContentLibrary& content, const std::filesystem::path& file, PurchaseUnit* coins,
                      PurchaseUnit* gems, PurchaseUnit* advert = nullptr);
};

} // namespace Varnel::Content
