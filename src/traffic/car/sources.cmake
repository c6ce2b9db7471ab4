list(APPEND GW_TRAFFIC_SOURCES car/CarController.cpp car/CarAccidents.cpp car/TrafficCarTypes.cpp)
