list(APPEND GW_TRAFFIC_SOURCES cues/ColorBlindCues.cpp)
