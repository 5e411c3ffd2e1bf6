#include "app/varnel/Autopilot.h"

namespace VarnelApp
{

std::unique_ptr<Autopilot> StartAutopilot(int sceneIndex, int level)
{
    return std::make_unique<Autopilot>(sceneIndex, level);
}

} // namespace VarnelApp
