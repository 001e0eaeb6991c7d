// The ways in which a kind of enemy differs from the plain rower by a number or a switch. What
// takes more than that is an override in the kind's class.
#pragma once

/// How a role goes under after its death.
struct Sinking {
    enum class Splash { Pulsing, Flat, Ripple, None };

    /// How far it sinks, in its own heights.
    float depth = 2.4f;
    float seconds = 1.2f;
    Splash splash = Splash::Pulsing;
    /// How far above its lowest point it disappears.
    float waterLine = 0;
    int z = 19;
};

struct RoleTraits {
    enum class Hide { Flesh, Sparks, RingingMetal };
    enum class HeadSound { GoreOnKill, MetalOnKill, WoodOnHit, None };
    enum class Wobble { Halts, Slows, None };
    /// A flame that does not show hurts only once.
    enum class Fire { Burns, Smoulders, Immune };

    /// The share of a shot's damage that it takes, and of that the share on its head.
    int shotPercent = 100;
    int headPercent = 100;
    /// Shots try head, body and boat in this order, not the other way round.
    bool headFirst = false;
    /// What hits the boat hurts the rider, and shots cannot sink it.
    bool sturdyBoat = false;
    /// The gate's life rate applies.
    bool scalesWithGate = false;

    Hide hide = Hide::Flesh;
    HeadSound headSound = HeadSound::GoreOnKill;
    Wobble wobble = Wobble::Halts;
    /// It lunges on after a hit.
    bool enrages = true;
    Fire fire = Fire::Burns;

    /// Below half life the head is holed, by the kind's animation "_head_hole", and whether
    /// pieces may fly then.
    bool holedHead = false;
    bool shedsHeadPieces = true;

    Sinking sinking;
    /// How large its life bar is drawn, which a boss wants larger to match its size.
    float lifeBarScale = 1;
    /// Whether its life bar stands on what its figure draws rather than on the whole picture
    /// frame, whose empty margin over a large figure would leave the bar afloat above it.
    bool lifeBarOnOutline = false;
};
