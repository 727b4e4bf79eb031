#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/options.h"
#include "app/sdl/sdl_context.h"
#include "app/web/page.h"
#include "app/web/page_address.h"

// The browser version: the page's script (page.js) mounts the save folder from the browser's storage
// and takes the save's lock, then calls main, which starts the game on the canvas.
namespace {

// Where the page's file system holds the save (mounted from IndexedDB) and the shipped content.
constexpr const char* kSaveFolder = "/save";
constexpr const char* kAssetFolder = "/assets";

struct Browser {
    std::unique_ptr<kunai::SdlContext> sdl;
    SDL_Window* window = nullptr;
    std::unique_ptr<kunai::Page> page;
};

Browser& TheBrowser() {
    static Browser browser;
    return browser;
}

void PlayFrame() {
    Browser& browser = TheBrowser();
    browser.page->Frame();
}

}  // namespace

extern "C" {

// Called by the page's script when the tab is hidden or shown, and when it is left or closed.
EMSCRIPTEN_KEEPALIVE void kunai_page_visibility(int hidden) {
    if (kunai::Page* page = TheBrowser().page.get())
        page->SetHidden(hidden != 0);
}
EMSCRIPTEN_KEEPALIVE void kunai_page_hidden() {
    if (kunai::Page* page = TheBrowser().page.get())
        page->Leave();
}
}

int main() {
    using namespace kunai;
    Browser& browser = TheBrowser();
    // The canvas is the display: SDL's browser driver, never the dummy one used without a display.
    setenv("SDL_VIDEODRIVER", "emscripten", 1);
    // A finger is handled as a touch alone; SDL's copy of it as a mouse is not wanted.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    browser.sdl = std::make_unique<SdlContext>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!browser.sdl->ok()) {
        std::cerr << "kunai: " << browser.sdl->error() << std::endl;
        return 1;
    }
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    // Resizable with its size from the page's style: SDL follows the canvas as the screen turns.
    browser.window = SDL_CreateWindow("Kunai", 0, 0, static_cast<int>(cssWidth), static_cast<int>(cssHeight),
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!browser.window) {
        std::cerr << "kunai: cannot draw on the page: " << SDL_GetError() << std::endl;
        return 1;
    }
    Options options;
    options.dataDir = kSaveFolder;
    options.dataDirGiven = true;
    options.assetDir = kAssetFolder;
    options.program = "index.html";
    const PageAddress address = CurrentPageAddress();
    options.fixedClock = address.fixedClock;
    browser.page = std::make_unique<Page>(options, browser.window);
    browser.page->ShowStats(address.stats);
    if (!address.script.empty())
        browser.page->RunScript(address.script);
    // A fixed rate rather than the display's: a headless browser's animation frames can stall.
    emscripten_set_main_loop(PlayFrame, 60, 0);
    return 0;
}
