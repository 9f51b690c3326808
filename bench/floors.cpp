// The least that this machine needs for a window, a frame and a physics step. The game's figures
// are given as multiples of these.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <btBulletDynamicsCommon.h>

#include <deque>
#include <string_view>

#include "samples.h"

namespace vantor {
namespace {

// The corners come from gl_VertexID, with no vertex buffer: IDs 0 to 3 give (-1, -1), (1, -1),
// (-1, 1) and (1, 1), the order of a triangle strip. Instance 0 lies at depth 0.5 and instance 1
// at 0.25, so the second passes the depth test over the first.
constexpr char kVertexShader[] = R"(#version 300 es
out vec3 normal;
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
  normal = vec3(corner, 1.0);
  gl_Position = vec4(corner, 0.5 - 0.25 * float(gl_InstanceID), 1.0);
})";

constexpr char kFragmentShader[] = R"(#version 300 es
precision mediump float;
in vec3 normal;
out vec4 color;
void main() {
  float light = 0.4 + 0.6 * max(dot(normalize(normal), vec3(0.36, 0.8, 0.48)), 0.0);
  color = vec4(vec3(0.3, 0.7, 0.4) * light, 1.0);
})";

bool OpenWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  // The attributes must be set before the window is made, as SDL picks its pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
  return window && SDL_GL_CreateContext(window);
}

void AttachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

// A clear and two full-screen layers, the second in front of the first.
void MeasureFrame() {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program);
  glUseProgram(program);
  glEnable(GL_DEPTH_TEST);

  Samples frames;
  for (int i = 0; i < 600; ++i) {
    frames.Time([] {
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, 2);
      // Waits for the drawing itself, not just for the commands to be taken. Without a swap, the
      // screen's refresh rate does not bound the time.
      glFinish();
    });
  }
  Report("median_ms", frames.Median());
  ReportPeakMemory();
}

// Forty boxes pushed along a plane.
void MeasureStep() {
  // Half extents: each box is 2 wide, 1 high and 4 long. With centres 0.5 up and 6 apart, the
  // boxes rest on the plane with gaps of 4 between them.
  btBoxShape box({1, 0.5f, 2});
  btStaticPlaneShape plane({0, 1, 0}, 0);
  btVector3 inertia;
  box.calculateLocalInertia(1, inertia);
  // The world keeps pointers to the bodies. A deque does not move them as it grows and, declared
  // before the world, it outlives it.
  std::deque<btRigidBody> bodies;

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  for (int i = 0; i < 40; ++i) {
    btRigidBody& body = bodies.emplace_back(1, nullptr, &box, inertia);
    body.translate({static_cast<float>(i) * 6, 0.5f, 0});
    world.addRigidBody(&body);
  }
  // Mass 0 makes the plane static. It goes in last, so that the loop that sets velocities can stop
  // one short of it.
  world.addRigidBody(&bodies.emplace_back(0, nullptr, &plane));

  Samples steps;
  for (int i = 0; i < 3000; ++i) {
    steps.Time([&] {
      // Set anew before each step, lest friction slow the boxes until they fall asleep. With 0
      // substeps, Bullet takes one step of exactly the given length.
      for (size_t b = 0; b + 1 < bodies.size(); ++b) bodies[b].setLinearVelocity({0, 0, 10});
      world.stepSimulation(0.02f, 0);
    });
  }
  Report("median_ms", steps.Median());
}

}  // namespace
}  // namespace vantor

int main(int argumentCount, char** arguments) {
  const std::string_view floor = argumentCount == 2 ? arguments[1] : "";
  if (floor == "step") {
    vantor::MeasureStep();
    return 0;
  }
  if (floor != "start" && floor != "frame") {
    std::fputs("usage: bench_floors start|frame|step\n", stderr);
    return 2;
  }
  if (!vantor::OpenWindow()) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  std::fputs("The window is open\n", stderr);
  if (floor == "frame") vantor::MeasureFrame();
}
