list(APPEND GW_TRAFFIC_SOURCES light/NextDirection.cpp light/TrafficLightController.cpp)
