#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace VarnelTest
{

// A fresh engine per test with a hand-driven clock: nothing runs until Frame() is called.
class EngineFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Runtime::Reset();
        Engine::Log::SetQuiet(true);
    }
    void TearDown() override { Engine::Runtime::Reset(); }

    // One frame of `seconds` real time.
    static void Frame(double seconds = 1.0 / 60.0) { Engine::Runtime::Step(seconds); }
    static void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i)
        {
            Frame(seconds);
        }
    }
};

// Records lifecycle calls as "name.Callback" lines, shared by every recorder of a test.
struct CallLog
{
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    void Clear() { lines.clear(); }
};

} // namespace VarnelTest
