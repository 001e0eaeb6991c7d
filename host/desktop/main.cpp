/*
 * Runs the windowed game with a `DesktopHost` answering its host calls.
 */
#include "app/WindowedGame.h"
#include "desktop/DesktopHost.h"

int main(int argc, char** argv) {
    return WindowedGame::main(argc, argv, std::make_shared<DesktopHost>());
}
