/*
 * Hands the parsed options to the game, unless parsing yields an exit code, zero included.
 */
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/varnel/Game.h"
#include "app/varnel/Options.h"

int main(int argc, char** argv)
{
    VarnelApp::Options options;
    if (const auto exitCode = VarnelApp::ParseOptions(argc, argv, options))
    {
        return *exitCode;
    }
    return VarnelApp::RunGame(options);
}
