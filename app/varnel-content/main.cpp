// varnel-content: generators of shipped content.
//   varnel-content levels [--seed S] [--templates FILE] [--out FILE]
// writes the campaign catalogue (content/levels.json by default). The same seed and
// templates always give the same file.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "content/course/LevelCatalogue.h"
#include "content/course/LevelTemplates.h"
#include "engine/core/Log.h"

namespace
{

// Returns the process exit code: 0 once the whole catalogue is written, 1 when the templates do
// not load or the output fails.
int WriteLevels(std::uint32_t seed, const std::string& templatesFile, const std::string& outFile)
{
    Varnel::Content::LevelTemplates templates;
    if (!templates.Load(templatesFile))
    {
        return 1;
    }
    // The text is complete before the output is opened, because opening truncates: templates that
    // fail to load leave an existing catalogue untouched.
    const std::string text = templates.Generate(seed).dump(2) + "\n";
    std::ofstream out(outFile, std::ios::binary | std::ios::trunc);
    // The flush is part of the test, since a full disk may show only when the buffered text goes
    // out.
    if (!out || !(out << text) || !out.flush())
    {
        Engine::Log::Error("{}: cannot be written", outFile);
        return 1;
    }
    std::cout << "wrote " << outFile << " (seed " << seed << ")\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Varnel content generators"};
    app.require_subcommand(1);
    CLI::App* levels = app.add_subcommand("levels", "Generate the level catalogue");
    std::uint32_t seed = 1;
    // The defaults must be in place before parsing, which overwrites only the variables whose
    // options are given.
    std::string templatesFile = Varnel::Content::LevelTemplates::DefaultFile().string();
    std::string outFile = Varnel::Content::LevelCatalogue::DefaultFile().string();
    levels->add_option("--seed", seed, "Random seed of the catalogue");
    levels->add_option("--templates", templatesFile, "Template scenes and titles");
    levels->add_option("--out", outFile, "Where to write the catalogue");
    // This macro returns from main by itself on a bad option or a request for help.
    CLI11_PARSE(app, argc, argv);
    if (levels->parsed())
    {
        return WriteLevels(seed, templatesFile, outFile);
    }
    return 0;
}
