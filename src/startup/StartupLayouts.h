// Builders of the start-up scene's own pages, beside the pages: the two logos, the loading page,
// the agreement page and the no-network prompt, drawn with the game's look. Each returns its
// component on a new child of `parent`; the scene (src/scenes) composes them inside a build scope.
#pragma once

namespace engine {
class Node;
}
class InfoAgree;
class InitLoadPage;
class LogoShow;
class NetPrompt;

// The studio's mark on a dark sea: the first logo of the chain.
LogoShow* BuildStudioLogo(engine::Node* parent);
// The game's title card: the second, last logo.
LogoShow* BuildTitleCard(engine::Node* parent);
InitLoadPage* BuildInitLoadPage(engine::Node* parent);
InfoAgree* BuildInfoAgree(engine::Node* parent);
NetPrompt* BuildNetPrompt(engine::Node* parent);
