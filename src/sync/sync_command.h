#pragma once
#include <chrono>
#include <string>

#include "agenda/agenda_commands.h"
#include "console/clock.h"
#include "console/files.h"

namespace syncing {

// --sync DIR: makes the appointment file and the vdir DIR agree both ways
// (see planSync), DIR created when missing. The appointment file changes in
// one locked rewrite, computed from what it holds under the lock; then the
// folder's files are made and removed; then the state is written, so a
// kill at any moment leaves what the next sync finishes. Bad entries of the
// folder, new items it cannot hold and conflicts are listed on errors; one
// line of counts goes to out. Answers 0 when the sync completed, 1 when it
// could change nothing.
int runSync(console::Files& files, console::Clock& clock, std::chrono::system_clock::time_point now,
    std::string const& folder, agenda::Streams streams);

}
