list(APPEND GW_TRAFFIC_SOURCES detection/ColliderDetector.cpp detection/RoadObstacleHit.cpp)
