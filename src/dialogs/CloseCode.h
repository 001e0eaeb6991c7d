// How a dialog was left, as its close listener hears it.
#pragma once

enum class CloseCode {
    /// A dialog with only one way out.
    Done = 0,
    /// What the menu makes of that after a victory.
    Shop = Done,
    EnemyBook = 1,
    Achievements = 2,
    Continue = 3,
    Quit = 4,
    /// The victory page's word for quitting.
    Map = Quit,
    Restart = 5,
    Revived = 6,
    NextGate = 7,
};
