// Runs an engine in a window, in real time, until the game quits or the window is closed.
#pragma once

class Engine;
class Window;

void RunFrameLoop(Engine& engine, Window& window);
