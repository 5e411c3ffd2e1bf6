#include "app/varnel/SaveTools.h"

#include <fstream>
#include <iostream>
#include <iterator>

#include "game/data/SaveValidator.h"

namespace VarnelApp
{

int ValidateSave(const Options& options)
{
    std::ifstream in(options.saveFile, std::ios::binary);
    if (!in)
    {
        std::cerr << "varnel save validate: cannot read " << options.saveFile << std::endl;
        return 1;
    }
    const Varnel::Data::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto problems = Varnel::Data::SaveValidator::Validate(bytes);
    if (problems.empty())
    {
        std::cout << options.saveFile << ": valid" << std::endl;
        return 0;
    }
    for (const auto& problem : problems)
    {
        std::cout << options.saveFile << ": " << Varnel::Data::SaveValidator::Describe(problem) << std::endl;
    }
    return 1;
}

} // namespace VarnelApp
