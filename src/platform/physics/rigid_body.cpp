/*
 * Runs a Box2D world in metres and keeps scene objects, placed in local units, in step with it.
 * RigidBody builds its body in the world of the PhysicsSpace above it. On each fixed step the
 * space advances the world, copies the positions of dynamic bodies to their objects, and only then
 * reports the contacts that began.
 */
#include "platform/physics/rigid_body.h"

#include <box2d/box2d.h>

#include "platform/physics/collider.h"
#include "platform/routines/waits.h"

namespace {
constexpr float kGravity = 9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToBox2D(Vec2 vector) { return {vector.x, vector.y}; }

SceneObject& ObjectOf(b2Body& body) {
  // OnCreate stores the RigidBody's address in the body; this reads it back.
  return reinterpret_cast<RigidBody*>(body.GetUserData().pointer)->Object();  // NOLINT(performance-no-int-to-ptr)
}

// The world may not be changed during a step, so contacts are reported after it.
struct ContactLog final : b2ContactListener {
  void BeginContact(b2Contact* contact) override {
    pairs.emplace_back(&ObjectOf(*contact->GetFixtureA()->GetBody()), &ObjectOf(*contact->GetFixtureB()->GetBody()));
  }

  std::vector<std::pair<SceneObject*, SceneObject*>> pairs;
};
}  // namespace

PhysicsSpace::PhysicsSpace(float localUnitsPerMetre)
    : unitsPerMetre_(localUnitsPerMetre), world_(std::make_shared<b2World>(b2Vec2(0, -kGravity))) {}

Routine PhysicsSpace::StepRoutine() {
  while (true) {
    co_await NextFixedStep();
    Step();
  }
}

void PhysicsSpace::Step() {
  ContactLog contacts;
  world_->SetContactListener(&contacts);
  world_->Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations);
  // `contacts` is local, so the world must let go of it before this method returns.
  world_->SetContactListener(nullptr);
  for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
    // Static bodies, frozen ones included, are not copied; their objects stay where they were put.
    if (body->GetType() != b2_dynamicBody) continue;
    // Metres to local units: with 100 units to the metre, a body at x 0.5 puts its object at 50.
    ObjectOf(*body).localPosition = ToVec3(Vec2(body->GetPosition().x, body->GetPosition().y) * unitsPerMetre_);
  }
  // Comes last, so handlers see the new positions and may change the world again.
  for (const auto& [first, second] : contacts.pairs) ReportContact(*first, *second);
}

void RigidBody::OnCreate() {
  // A PhysicsSpace must be found here; there is no fallback without one.
  const PhysicsSpace& space = *Object().GetInParents<PhysicsSpace>();
  world_ = space.world_;
  unitsPerMetre_ = space.unitsPerMetre_;

  b2BodyDef body;
  body.type = settings_.mass > 0 ? b2_dynamicBody : b2_staticBody;
  body.position = ToBox2D(Vec2(Object().localPosition) / unitsPerMetre_);
  body.fixedRotation = true;
  // Bodies float until SetGravityScale is called, although the world has gravity.
  body.gravityScale = 0;
  body.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = world_->CreateBody(&body);

  std::vector<b2Vec2> corners(settings_.polygon.size());
  std::ranges::transform(settings_.polygon, corners.begin(), [this](Vec2 p) { return ToBox2D(p / unitsPerMetre_); });
  b2PolygonShape shape;
  // Box2D takes 3 to 8 corners by default and builds their convex hull.
  shape.Set(corners.data(), static_cast<int>(corners.size()));
  b2MassData area{};
  // At density 1 the computed mass equals the area, which gives the density for the wanted mass: 2
  // kg over 0.5 square metres needs 4.
  shape.ComputeMass(&area, 1);
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.density = settings_.mass / area.mass;
  fixture.friction = 0;
  fixture.restitution = settings_.bounciness;
  // Box2D copies the shape, so the local one may go out of scope.
  body_->CreateFixture(&fixture);
}

RigidBody::~RigidBody() {
  // `body_` is null if OnCreate never ran. The shared `world_` is still alive here even if the
  // PhysicsSpace has gone.
  if (body_) world_->DestroyBody(body_);
}

// `true` wakes a sleeping body, which would otherwise ignore the force.
void RigidBody::AddForce(Vec2 force) { body_->ApplyForceToCenter(ToBox2D(force), true); }

void RigidBody::MoveTo(Vec2 localPosition) {
  Object().localPosition = ToVec3(localPosition);
  // Object and body are both set: Step would overwrite a dynamic object with the body's old
  // position, and never updates a static one.
  body_->SetTransform(ToBox2D(localPosition / unitsPerMetre_), 0);
}

// Turning static clears the velocity, so a thawed body starts from rest. Changing the type also
// drops its contacts, so a touch that persists is reported again.
void RigidBody::SetFrozen(bool frozen) { body_->SetType(frozen ? b2_staticBody : b2_dynamicBody); }

void RigidBody::SetColliding(bool colliding) {
  b2Filter filter;
  // A mask of 0 matches no category, and Box2D needs both sides to agree, so nothing collides with
  // this body. The default filter restores contact.
  if (!colliding) filter.maskBits = 0;
  body_->GetFixtureList()->SetFilterData(filter);
}

void RigidBody::SetGravityScale(float scale) { body_->SetGravityScale(scale); }
