list(APPEND GW_TRAFFIC_SOURCES area/CarAreaController.cpp)
