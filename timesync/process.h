// Running a program hidden and waiting for it, and where the system's
// time-service tool lives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zn {

struct ProcessResult {
    bool started = false;        // the program could be started
    std::uint32_t exitCode = 0;  // its exit status; 128 + the signal when a signal ended it
};

// Splits a command line into its words: blanks and tabs separate them, double
// quotes group blanks into a word and are dropped. Nothing else is special.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// Starts the program named by the first word (a path: no search along PATH,
// no shell) with the other words as its arguments, standard streams on
// /dev/null, and waits for it to end, however long it takes.
ProcessResult RunHiddenAndWait(const std::string& commandLine);

// The time-service tool: chrony's control program, asked to step the clock
// to the time it already knows. The server list keeps its entry text.
inline constexpr const char* kTimeServiceTool = "chronyc";
inline constexpr const char* kTimeServiceArgument = "makestep";

// systemDirectory + "/chronyc" when that file exists, else empty.
std::string W32tmPath(const std::string& systemDirectory);

// The command line that runs the tool at `w32tmPath`.
std::string TimeServiceCommandLine(const std::string& w32tmPath);

}  // namespace zn
