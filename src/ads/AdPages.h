// Builder of the reward-ad question page: its layout, colours and texts (the page's scene data).
// The scene calls it with its canvas as parent; it returns the page on a new child of `parent`.
#pragma once

namespace engine {
class Node;
}

class AdQuestionTip;

AdQuestionTip* BuildAdQuestionTip(engine::Node* parent);
