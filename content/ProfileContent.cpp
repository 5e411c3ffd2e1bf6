/*
 * Builds a PlayerProfileManager from JSON and keeps it for as long as the content library's
 * generation stays the same. Load turns each family entry into an achievement list, finds its
 * place in the manager through Slot and its games-services ids through IdNamed. The new objects
 * are held by local unique_ptrs until the last check has passed, then moved into ContentLibrary,
 * so a bad file adds none of them. Manager caches the result, while a direct Load builds a new
 * manager.
 */
#include "content/ProfileContent.h"

#include <memory>
#include <string>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/ItemCatalogue.h"
#include "content/course/ContentReader.h"
#include "engine/core/Paths.h"
#include "game/economy/InventoryLibrary.h"
#include "game/profile/AchievementList.h"
#include "game/profile/PlayerProfileManager.h"
#include "game/profile/RateUsNotification.h"
#include "game/services/GPGSIds.h"

namespace Varnel::Content
{

namespace
{
using GooglePlayGamesServices::GPGSIds;

// The games-services id of a constant name, or empty.
std::string IdNamed(const std::string& name)
{
    for (const GPGSIds::Named& entry : GPGSIds::All)
    {
        if (name == entry.name)
        {
            return entry.id;
        }
    }
    return {};
}

// Returns the address of the manager's field, not its value, so that the caller can both see
// whether the family is taken and fill it. Null means an unknown family.
Profile::AchievementList** Slot(Profile::PlayerProfileManager& manager, const std::string& family)
{
    if (family == "aviator")
        return &manager.aviatorAchievements;
    if (family == "expeditionist")
        return &manager.expeditionistAchievements;
    if (family == "explorer")
        return &manager.explorerAchievements;
    if (family == "marksman")
        return &manager.marksmanAchievements;
    if (family == "mercenary")
        return &manager.mercenaryAchievements;
    if (family == "survivor")
        return &manager.survivorAchievements;
    return nullptr;
}
} // namespace

Profile::PlayerProfileManager* ProfileContent::Load(const std::filesystem::path& file)
{
    ContentReader reader(file.string());
    ContentReader::Json root;
    const ContentReader::Json* families = nullptr;
    const ContentReader::Json* rate = nullptr;
    std::vector<std::string> tiers;
    if (!reader.ReadFile(root) || !reader.GetArray(root, "", "families", families) ||
        !reader.GetStrings(root, "", "tiers", tiers))
    {
        return nullptr;
    }
    rate = reader.Member(root, "", "rateUs");
    if (!rate)
    {
        return nullptr;
    }
    ContentLibrary& library = ContentLibrary::Instance();
    const InventoryLibrary& items = ItemCatalogue::Instance();
    auto manager = std::make_unique<Profile::PlayerProfileManager>();
    manager->SetName("Player Profile Manager");
    std::vector<std::unique_ptr<Profile::AchievementList>> lists;
    for (std::size_t i = 0; i < families->size(); ++i)
    {
        const std::string at = "families[" + std::to_string(i) + "]";
        const ContentReader::Json& entry = (*families)[i];
        auto list = std::make_unique<Profile::AchievementList>();
        std::string family;
        if (!reader.Get(entry, at, "family", family) ||
            !reader.Get(entry, at, "title", list->achiementsTitle) ||
            !reader.GetColor(entry, at, "shade", list->achievmentShade) ||
            !reader.Get(entry, at, "icon", list->achievementIcon))
        {
            return nullptr;
        }
        Profile::AchievementList** slot = Slot(*manager, family);
        // When "aviator" is listed twice, the second entry finds its field already filled and is
        // refused as "named twice"; an unknown name gets no slot at all.
        if (!slot || *slot)
        {
            reader.Fail(at + ".family", slot ? "named twice" : "not one of the six families");
            return nullptr;
        }
        for (const std::string& tier : tiers)
        {
            // A tier "gold" and the family "aviator" give "achievement_gold_aviator". Ids are
            // pushed in tier order, so a position in achievementIds is the index of its tier.
            const std::string name = "achievement_" + tier + "_" + family;
            const std::string id = IdNamed(name);
            if (id.empty())
            {
                reader.Fail(at, "no games-services achievement is named " + name);
                return nullptr;
            }
            list->achievementIds.push_back(id);
        }
        list->coinReward = items.UnitOf(PurchaseUnit::Type::Coins);
        list->gemReward = items.UnitOf(PurchaseUnit::Type::Gems);
        list->SetName(list->achiementsTitle + " Achievements");
        *slot = list.get();
        // Moving the unique_ptr does not move the list itself, so the raw pointer just stored in
        // the manager stays valid.
        lists.push_back(std::move(list));
    }
    auto prompt = std::make_unique<Profile::RateUsNotification>();
    if (!reader.Get(*rate, "rateUs", "applicationId", prompt->applicationId))
    {
        return nullptr;
    }
    // Duplicates and unknown names are refused above, so a null here means a family the file left
    // out.
    for (Profile::AchievementList* family : manager->Families())
    {
        if (!family)
        {
            reader.Fail("families", "needs all six families");
            return nullptr;
        }
    }
    prompt->SetName("Rate Us Notification");
    // Ownership passes to the library only now, after the last check; the manager goes in last,
    // with its pointers already set.
    manager->rateUsNotification = &library.Add(std::move(prompt));
    for (auto& list : lists)
    {
        library.Add(std::move(list));
    }
    return &library.Add(std::move(manager));
}

Profile::PlayerProfileManager* ProfileContent::Manager()
{
    static Profile::PlayerProfileManager* manager = nullptr;
    // Starts at the largest value so that the first call sees a mismatch and loads.
    static std::uint64_t generation = ~0ull;
    ContentLibrary& content = ContentLibrary::Instance();
    if (generation != content.Generation())
    {
        manager = Load(Engine::Paths::ContentFolder() / "achievement-families.json");
        // Stored even when Load returned null, so a bad file is not read again on each call; null
        // is returned until the generation changes.
        generation = content.Generation();
    }
    return manager;
}

} // namespace Varnel::Content
