#pragma once

#include <string>

namespace kunai {

// What the page's address asks for after its '#': `script=` console commands (URL-encoded, one per
// line), `stats=1` (frame figures in the browser console) and `fixed-clock=1` (the wall clock of the
// command line's --fixed-clock, so that a script's picture comes out the same on every day).
struct PageAddress {
    std::string script;
    bool stats = false;
    bool fixedClock = false;
};

// Reads the parameters of an address's part after '#', e.g. "script=state%0Aquit&stats=1".
PageAddress ParsePageAddress(const std::string& fragment);
// The current page's address.
PageAddress CurrentPageAddress();

}  // namespace kunai
