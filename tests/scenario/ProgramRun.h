#pragma once

#include "engine/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

#include <sys/wait.h>

namespace enginetest {

// Runs the real program, drawn or not, with its data folder inside a temporary folder; each run's
// standard output and error are kept under the run's name. A launcher (such as "env -u DISPLAY") goes
// in front of the program.
class ProgramRun : public ::testing::Test
{
protected:
    int Run(const std::string& arguments, const std::string& name, const std::string& launcher = "") const
    {
        const std::string command = "XDG_DATA_HOME='" + folder.Path().string() + "' " + launcher +
                                    " '" GRIDLIGHT_BINARY "' " + arguments + " >'" +
                                    (folder / (name + ".out")) + "' 2>'" + (folder / (name + ".err")) + "'";
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    nlohmann::json Report(const std::string& name) const
    {
        return nlohmann::json::parse(TempFolder::Read(folder / (name + ".out")), nullptr, false);
    }
    std::string Errors(const std::string& name) const { return TempFolder::Read(folder / (name + ".err")); }

    TempFolder folder;
};

} // namespace enginetest
