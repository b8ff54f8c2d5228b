// Builders of the two text pages: a veil over whatever opened them, a tall parchment panel with the
// title, a close button and the scrolling text (and for the terms, a button per page). The texts are
// left empty for the scene to fill; the scene calls these inside a build scope, and each returns the
// page component on a new root child of `parent`.
#pragma once

namespace engine {
class Node;
}

class FuwuShow;
class YinsiShow;

YinsiShow* BuildYinsiShow(engine::Node* parent);
FuwuShow* BuildFuwuShow(engine::Node* parent);
