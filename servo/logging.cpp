#include "servo/logging.h"

Q_LOGGING_CATEGORY(lcServo, "quillomar.servo", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPorts, "quillomar.ports", QtInfoMsg)
