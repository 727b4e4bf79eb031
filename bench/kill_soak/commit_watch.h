#pragma once

#include <functional>

namespace kunai::soak {

// Watches the save's commits from inside SQLite's file layer: a commit is durable once the page that
// closes its last log frame is written (the frame header names the database size only on that frame).
// `begin` runs before the first frame of a transaction is written, `before` just before the header of
// its closing frame, `after` once that frame's page is: a kill before `after` leaves the database
// without the commit, a kill after keeps it. Installed as the default file system for the rest of the
// process.
// `between` runs after every write to the log inside a transaction, where a soak can stretch a commit
// as a slow disk would.
struct CommitWatch {
    std::function<void()> begin;
    std::function<void()> before;
    std::function<void()> after;
    std::function<void()> between;
};
void WatchCommits(CommitWatch watch);

}  // namespace kunai::soak
