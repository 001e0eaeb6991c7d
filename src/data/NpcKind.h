// The kinds of enemy, numbered as in the gate files and the enemy data file. The names are for the
// code's convenience: what is a kind is the enemies' kind table, which may hold numbers without a
// name here. A file or an endless stage's shift can give any other number too, which spawns
// nothing.
#pragma once

enum class NpcKind {
    None,
    Swabby,        ///< 1: the plain rower
    KegHead,       ///< 2: a rower with a wooden helmet
    Cookie,        ///< 3: a rower
    Ducky,         ///< 4: the plain swimmer
    Dangler,       ///< 5: a thief under a bird
    Clanker,       ///< 6: a slow swimmer in armour
    Kaboomer,      ///< 7: blows the treasure up
    LassoLou,      ///< 8: steals with a rope
    FogPuffer,     ///< 9: dropped by a bird
    RivetShark,    ///< 10
    StormSpartan,  ///< 11: brings rain
    BaronFlyfish,  ///< 12: the shield rider
    DiveWitch,     ///< 13: the diver
    RedEye,        ///< 14: the flyer
    CaptainBot,    ///< 15: the octopus's minion
    Inkbeard,      ///< 16: the octopus boss
    Nibbler,       ///< 17: a leaping treasure eater
    SkyGulper,     ///< 18: the flying boss
    Sirenling,     ///< 19: a swimming treasure eater
    SirenQueen,    ///< 20: the mermaid boss
    Pumpkin,       ///< 21: the player's cargo
};
