#pragma once

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/data/FakeSaveServices.h"
#include "game/data/PlayerSaveDataController.h"

namespace VarnelTest
{

// A signed-in player whose save has been read, from an empty in-memory cloud. Money is
// neither spent nor paid in before the save has been read (a blank record's balances would
// vanish with it), so tests of buying and paying hold one and call Read in their SetUp.
class ReadSave
{
public:
    void Read()
    {
        using Varnel::Data::PlayerSaveDataController;
        PlayerSaveDataController::DestroyInstance();
        PlayerSaveDataController::Instance();
        for (int frame = 0; frame < 120 && !PlayerSaveDataController::Instance().Ready(); ++frame)
        {
            Engine::Runtime::Step(1.0 / 60.0);
        }
        ASSERT_TRUE(PlayerSaveDataController::Instance().Ready());
    }

    FakeSaveHost host;
};

} // namespace VarnelTest
