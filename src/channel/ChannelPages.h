// Builders of the store-channel pages of the start-up scene: layout, colours, texts and the wiring
// of each page's references. They are the pages' scene data; the start-up scene calls them with its
// canvas as parent (each returns the page component on a new root child of `parent`).
#pragma once

namespace engine {
class Node;
}

class LoginAntiPrompt;
class TaptapAntiPrompt;
class TaptapLogin;

TaptapLogin* BuildTaptapLogin(engine::Node* parent);
TaptapAntiPrompt* BuildTaptapAntiPrompt(engine::Node* parent);
LoginAntiPrompt* BuildLoginAntiPrompt(engine::Node* parent);
