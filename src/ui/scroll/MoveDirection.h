// A direction of movement in a list or between pages.
#pragma once

enum class MoveDirection : int { Up = 0, Down = 1, Right = 2, Left = 3 };
