list(APPEND GW_TRAFFIC_SOURCES leveltools/ObjectSpawner.cpp leveltools/TrafficLevelHelper.cpp)
