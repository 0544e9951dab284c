/*
 * Gives each object, copied ones included, a fresh id and life record, and nulls that record on
 * destruction.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
int g_nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<ObjectLife>()), instanceId_(g_nextInstanceId++) {
    life_->object = this;
}

Object::Object(const Object&) : Object() {}

Object& Object::operator=(const Object&) { return *this; }

Object::~Object() { life_->object = nullptr; }

}  // namespace engine
