/*
 * Reads research costs out of a JSON tree that Init must load before either lookup; reputation
 * varies by line and level, gold cones by level alone.
 */
#include "items/research_data.h"

#include "platform/system/assets.h"

void ResearchData::Init() { m_node = Assets::LoadJson("Data/ResearchData"); }

int ResearchData::GetNeedReputation(int research, int level) const {
  return m_node["reputation"][research][level].Int();
}

int ResearchData::GetNeedGoldCone(int level) const { return m_node["buy"][level].Int(); }
