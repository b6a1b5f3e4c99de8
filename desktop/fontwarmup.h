// Reads the system's fonts into Qt's font database on a thread of its own.
#pragma once

#include <thread>

namespace zn {

// Qt reads every installed font into its font database the first time any
// text is measured or drawn: several milliseconds, which the window's first
// picture, its map labels and its clock, would otherwise wait for. Made as
// soon as the application exists, the read runs while the window is being
// made; whoever needs the database before it is done waits for it, since the
// database locks itself. Ends, waiting for the read, before the application
// does.
class FontDatabaseWarmUp {
public:
    FontDatabaseWarmUp();
    ~FontDatabaseWarmUp();
    FontDatabaseWarmUp(const FontDatabaseWarmUp&) = delete;
    FontDatabaseWarmUp& operator=(const FontDatabaseWarmUp&) = delete;

private:
    std::jthread reader_;
};

}  // namespace zn
