#pragma once

#include <vector>

#include "engine/core/DataAsset.h"

namespace Varnel
{

class ScenePiece;

// The course-piece templates of one world.
class ScenePieceLibrary : public Engine::DataAsset
{
public:
    std::vector<ScenePiece*> pieces; // components on object templates
};

} // namespace Varnel
