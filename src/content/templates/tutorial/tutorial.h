// The tutorial's objects: its manager, the invisible button, the two paws and the holder of the chief's bubbles.
#pragma once

class SceneObject;

void AddTutorial(SceneObject& overlay);
