#pragma once

#include "engine/core/GameObject.h"

namespace Varnel::ObjectiveSystem
{

template <typename Display>
void BindDisplays(Display* mainDisplay, IObjective* main, const std::vector<Display*>& sideDisplays,
                  const std::vector<IObjective*>& sides)
{
    if (mainDisplay)
    {
        mainDisplay->GetGameObject().SetActive(main != nullptr);
        if (main)
        {
            mainDisplay->SetObjective(main);
        }
    }
    for (std::size_t i = 0; i < sideDisplays.size(); ++i)
    {
        Display* display = sideDisplays[i];
        if (!display)
        {
            continue;
        }
        const bool bound = i < sides.size() && sides[i];
        display->GetGameObject().SetActive(bound);
        if (bound)
        {
            display->SetObjective(sides[i]);
        }
    }
}

} // namespace Varnel::ObjectiveSystem
