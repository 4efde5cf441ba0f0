// The strip that tells the player about trouble with the save, over everything else. Every scene has one.
#pragma once

class SceneObject;

void AddSaveBanner(SceneObject& camera);
