// The two sceneries that the screens outside battle stand in front of.
#pragma once

#include "engine/scene/Node.h"

/// The open water behind the title and the menu, placed for a layer as large as the view.
engine::Node* makeSeaBackdrop();
/// The harbour behind the map and the book, placed for a page of that size.
engine::Node* makeHarbourBackdrop(engine::Size page);
