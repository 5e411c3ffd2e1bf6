/*
 * Passes one show or hide request on to a list of panels; empty slots in the list are skipped.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ReferenceMap.h"
#include "game/core/AnimatedUIObject.h"

namespace Varnel
{

// Shows or hides several animated panels together, in array order.
class AnimatedUIGroup : public Engine::Component
{
public:
    // Authored.
    std::vector<AnimatedUIObject*> objects;

    void ToggleVisibility(bool value)
    {
        for (AnimatedUIObject* object : objects)
        {
            if (object)
            {
                object->ToggleVisibility(value);
            }
        }
    }

    void RemapReferences(const Engine::ReferenceMap& map) override
    {
        // A reference to the pointer, so that Remap rewrites the list's own entry and not a local
        // copy.
        for (AnimatedUIObject*& object : objects)
        {
            map.Remap(object);
        }
    }
};

} // namespace Varnel
