list(APPEND GW_TRAFFIC_SOURCES common/ShakeFromRest.cpp)
