// The two sceneries that the screens outside battle stand in front of, and what dresses the
// harbour where a squarer screen cuts off its shore.
#pragma once

#include "engine/scene/Node.h"

/// The open water behind the title and the menu, placed for a layer as large as the view.
engine::Node* makeSeaBackdrop();
/// The harbour behind the map and the book, placed for a page of that size.
engine::Node* makeHarbourBackdrop(engine::Size page);
/// On a page nearer 4:3 than 16:9, which cuts off the sides of the harbour and the shore drawn
/// along them, a dressing to lay over it: the shore again at the page's own edges, and the beach's
/// odds and ends on the sand. Null on a wider page.
engine::Node* makeShoreDressing(engine::Size page);
