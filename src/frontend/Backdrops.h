// The two sceneries that the screens outside battle stand in front of.
#pragma once

#include "engine/scene/Node.h"

/// The open water behind the title and the menu, placed for a layer as large as the view.
engine::Node* makeSeaBackdrop();
/// The harbour behind the book, placed for a page of that size.
engine::Node* makeHarbourBackdrop(engine::Size page);
/// The harbour behind the map's charts: on a page nearer 4:3 than 16:9, a narrower drawing of it,
/// whose shore and beach stand in the room that the chart leaves there rather than off the screen.
engine::Node* makeChartBackdrop(engine::Size page);
