// The Cg calls of the menu shaders over OpenGL 2.0 GLSL; the contract is in cg.h.
#include "cg.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs vertex and fragment shaders as linked GLSL pairs behind Cg-style calls. cgCreateProgram
// compiles one stage, and LinkWithPartner joins it to a waiting program of the other stage through
// a shared CgLink. Loading programs and switching profiles both end in UpdateInForce, the one
// place that calls glUseProgram. Parameter setters store their value first; Upload sends it at
// once if the pair is in force, otherwise UpdateInForce sends it later. All state sits in unlocked
// globals, so the calls belong on the thread that holds the GL context.
enum Stage { kNoStage = -1, kVertex = 0, kFragment = 1 };

// The last setter used on a parameter decides its kind, and the kind decides which uniform call
// Upload makes.
enum ParamKind { kUnset, kMatrix, kVector3, kTexture };

// The GLSL entry points, fetched once a GL 2.0 context exists.
struct GlslEntries {
  // Set only once a GL 2.0 context was found, so earlier calls do not spoil later ones; after that
  // the result in ok is final.
  bool tried = false;
  bool ok = false;
  PFNGLCREATESHADERPROC createShader;
  PFNGLSHADERSOURCEPROC shaderSource;
  PFNGLCOMPILESHADERPROC compileShader;
  PFNGLGETSHADERIVPROC getShaderiv;
  PFNGLGETSHADERINFOLOGPROC getShaderInfoLog;
  PFNGLDELETESHADERPROC deleteShader;
  PFNGLCREATEPROGRAMPROC createProgram;
  PFNGLATTACHSHADERPROC attachShader;
  PFNGLLINKPROGRAMPROC linkProgram;
  PFNGLGETPROGRAMIVPROC getProgramiv;
  PFNGLGETPROGRAMINFOLOGPROC getProgramInfoLog;
  PFNGLDELETEPROGRAMPROC deleteProgram;
  PFNGLUSEPROGRAMPROC useProgram;
  PFNGLGETUNIFORMLOCATIONPROC getUniformLocation;
  PFNGLUNIFORMMATRIX4FVPROC uniformMatrix4fv;
  PFNGLUNIFORM3FVPROC uniform3fv;
  PFNGLUNIFORM1IPROC uniform1i;
  PFNGLACTIVETEXTUREPROC activeTexture;
};
GlslEntries gl;

}  // namespace

// Two compiled stages linked into one GL program.
struct CgLink {
  GLuint program = 0;
  // Counts the programs still using the link; the GL program is deleted when the second of them
  // goes.
  int members = 0;
};

struct _CGparameter {
  _CGprogram* program;
  std::string name;
  ParamKind kind = kUnset;
  float values[16] = {};
  unsigned int texture = 0;
  // Stays -1 until the parameter is first used as a texture, then keeps its number for life.
  int unit = -1;
  bool textureEnabled = false;
  // Marks the lookup as done, also when it found nothing. The cached location stays valid because
  // a program is linked successfully at most once.
  bool located = false;
  GLint location = -1;
};

struct _CGprogram {
  _CGcontext* context;
  Stage stage;
  GLuint shader = 0;
  CgLink* link = nullptr;
  int unitsUsed = 0;
  // Held by pointer so that the handles given out stay valid when the vector grows.
  std::vector<std::unique_ptr<_CGparameter>> params;
};

struct _CGcontext {
  std::vector<_CGprogram*> programs;  // in creation order
  bool hasListing = false;
  std::string listing;
};

namespace {

// The sets of live handles. A handle is looked up here by its address before it is dereferenced,
// so one that was destroyed is refused with an error instead of being read.
std::set<_CGcontext*> contexts;
std::set<_CGprogram*> programs;
std::set<_CGparameter*> parameters;
CGerror lastError = CG_NO_ERROR;
bool profileEnabled[2] = {false, false};
// The chosen program of each stage, indexed by Stage like profileEnabled. Being current is not
// enough to run: see UpdateInForce.
_CGprogram* current[2] = {nullptr, nullptr};
CgLink* inForce = nullptr;
CgProfileHook profileHook = nullptr;
unsigned long calls = 0;

Stage StageOf(CGprofile profile) {
  switch (profile) {
    case CG_PROFILE_VP20:
    case CG_PROFILE_VP30:
    case CG_PROFILE_ARBVP1:
      return kVertex;
    case CG_PROFILE_FP20:
    case CG_PROFILE_FP30:
    case CG_PROFILE_ARBFP1:
      return kFragment;
    default:
      return kNoStage;
  }
}

template <typename T>
bool Fetch(T& entry, const char* name) {
  entry = reinterpret_cast<T>(SDL_GL_GetProcAddress(name));
  return entry != nullptr;
}

// True when a current context has GL 2.0 or later.
bool HasGl2() {
  // glGetString gives null without a context. A version string such as "4.6.0" reads as 4 and 6;
  // one that does not start with a number is refused.
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0, minor = 0;
  return version && std::sscanf(version, "%d.%d", &major, &minor) == 2 && major >= 2;
}

// Fetches the entry points once, on the first call that finds a GL 2.0 context.
bool GlslReady() {
  if (gl.tried) return gl.ok;
  if (!HasGl2()) return false;
  gl.tried = true;
  gl.ok = Fetch(gl.createShader, "glCreateShader") && Fetch(gl.shaderSource, "glShaderSource") &&
          Fetch(gl.compileShader, "glCompileShader") && Fetch(gl.getShaderiv, "glGetShaderiv") &&
          Fetch(gl.getShaderInfoLog, "glGetShaderInfoLog") && Fetch(gl.deleteShader, "glDeleteShader") &&
          Fetch(gl.createProgram, "glCreateProgram") && Fetch(gl.attachShader, "glAttachShader") &&
          Fetch(gl.linkProgram, "glLinkProgram") && Fetch(gl.getProgramiv, "glGetProgramiv") &&
          Fetch(gl.getProgramInfoLog, "glGetProgramInfoLog") && Fetch(gl.deleteProgram, "glDeleteProgram") &&
          Fetch(gl.useProgram, "glUseProgram") && Fetch(gl.getUniformLocation, "glGetUniformLocation") &&
          Fetch(gl.uniformMatrix4fv, "glUniformMatrix4fv") && Fetch(gl.uniform3fv, "glUniform3fv") &&
          Fetch(gl.uniform1i, "glUniform1i") && Fetch(gl.activeTexture, "glActiveTexture");
  return gl.ok;
}

// The listing of the last compile or link: the info log, or none when it is empty.
void SetListing(_CGcontext* context, const std::string& log) {
  context->hasListing = !log.empty();
  context->listing = log;
}

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  gl.getShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // GL reports 0 for an absent log and otherwise counts the closing zero. The minimum of 1 keeps
  // the buffer valid for the call, and the resize below drops the zero: a reported length of 3
  // leaves 2 characters.
  std::string log(size_t(std::max(length, 1)), '\0');
  gl.getShaderInfoLog(shader, GLsizei(log.size()), nullptr, &log[0]);
  log.resize(std::strlen(log.c_str()));
  return log;
}

std::string ProgramLog(GLuint program) {
  GLint length = 0;
  gl.getProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::string log(size_t(std::max(length, 1)), '\0');
  gl.getProgramInfoLog(program, GLsizei(log.size()), nullptr, &log[0]);
  log.resize(std::strlen(log.c_str()));
  return log;
}

// Returns false so that callers can record an error and leave in one expression. A newer error
// replaces one not yet fetched.
bool Fail(CGerror error) {
  lastError = error;
  return false;
}

bool KnownProgram(CGprogram program) {
  return programs.count(program) ? true : Fail(CG_INVALID_PROGRAM_HANDLE_ERROR);
}

bool KnownParameter(CGparameter parameter) {
  return parameters.count(parameter) ? true : Fail(CG_INVALID_PARAM_HANDLE_ERROR);
}

bool InForce(const _CGprogram* program) { return inForce && program->link == inForce; }

void BindToUnit(const _CGparameter* p) {
  // Unit 0 is made active again afterwards, so that plain glBindTexture calls elsewhere do not
  // land on this parameter's unit.
  gl.activeTexture(GLenum(GL_TEXTURE0 + p->unit));
  glBindTexture(GL_TEXTURE_2D, p->texture);
  gl.activeTexture(GL_TEXTURE0);
}

// Sends a parameter's value to the program in force.
void Upload(_CGparameter* p) {
  // glUniform calls act on the program in use, so a value for any other program has to wait in the
  // parameter.
  if (!InForce(p->program) || p->kind == kUnset) return;
  if (!p->located) {
    p->location = gl.getUniformLocation(p->program->link->program, p->name.c_str());
    p->located = true;
  }
  // The linked program does not use this name; the value stays stored and no error is set.
  if (p->location < 0) return;
  switch (p->kind) {
    case kMatrix:
      gl.uniformMatrix4fv(p->location, 1, GL_FALSE, p->values);
      break;
    case kVector3:
      gl.uniform3fv(p->location, 1, p->values);
      break;
    case kTexture:
      // A sampler uniform takes the unit number, not the texture's name; BindToUnit connects the
      // two.
      gl.uniform1i(p->location, p->unit);
      break;
    case kUnset:
      break;
  }
}

// Puts the current pair in force while both profiles are on, else no program.
void UpdateInForce() {
  CgLink* wanted = nullptr;
  // Both current programs must share one link. When switching from pair A to pair B, loading B's
  // vertex program while A's fragment program is still current gives no program at all; loading
  // B's fragment program then puts B in force.
  if (profileEnabled[kVertex] && profileEnabled[kFragment] && current[kVertex] && current[kFragment] &&
      current[kVertex]->link && current[kVertex]->link == current[kFragment]->link)
    wanted = current[kVertex]->link;
  // Without a change nothing is sent, which makes repeated loads and enables cheap.
  if (wanted == inForce) return;
  inForce = wanted;
  if (!gl.ok) return;
  gl.useProgram(wanted ? wanted->program : 0);
  if (!wanted) return;
  // Values set while the pair was out of force have not reached GL yet, so both programs send all
  // of theirs. This sends unit numbers but binds no textures.
  for (_CGprogram* program : {current[kVertex], current[kFragment]})
    for (auto& p : program->params) Upload(p.get());
}

void SwitchProfile(CGprofile profile, bool on) {
  const Stage stage = StageOf(profile);
  if (stage == kNoStage) {
    Fail(CG_INVALID_PROFILE_ERROR);
    return;
  }
  // The profiles of a stage share one switch: disabling ARBVP1 also turns off a vertex stage
  // enabled as VP20.
  profileEnabled[stage] = on;
  UpdateInForce();
}

void MakeCurrent(CGprogram program) {
  if (current[program->stage] == program) return;
  current[program->stage] = program;
  UpdateInForce();
}

void TakeUnit(_CGparameter* p) {
  // Each program counts its units from 0 in the order of first use; setting a parameter again
  // keeps its unit.
  if (p->unit < 0) p->unit = p->program->unitsUsed++;
  p->kind = kTexture;
}

// Links a new program with the newest unlinked one of the other stage; false when the link fails.
bool LinkWithPartner(_CGprogram* program) {
  _CGcontext* context = program->context;
  _CGprogram* partner = nullptr;
  // The search runs from the newest program back. Created in the order V1, V2, F1, the fragment
  // program F1 joins V2, and V1 waits for the next fragment program.
  for (auto it = context->programs.rbegin(); it != context->programs.rend(); ++it)
    if ((*it)->stage != program->stage && !(*it)->link) {
      partner = *it;
      break;
    }
  // A program without a partner is still a success; it cannot be in force until a later program of
  // the other stage links with it.
  if (!partner) return true;
  const GLuint glProgram = gl.createProgram();
  gl.attachShader(glProgram, partner->shader);
  gl.attachShader(glProgram, program->shader);
  gl.linkProgram(glProgram);
  GLint linked = 0;
  gl.getProgramiv(glProgram, GL_LINK_STATUS, &linked);
  if (!linked) {
    // The log has to be read before the GL program is deleted. The partner stays unlinked, so a
    // later program can try it again.
    SetListing(context, ProgramLog(glProgram));
    gl.deleteProgram(glProgram);
    return Fail(CG_LINK_ERROR);
  }
  CgLink* link = new CgLink;
  link->program = glProgram;
  link->members = 2;
  partner->link = program->link = link;
  return true;
}

void Destroy(_CGprogram* program) {
  // Leaving current first makes UpdateInForce switch GL off this pair while the link still exists.
  // A program that is not current cannot be in force and needs no such step.
  if (current[program->stage] == program) {
    current[program->stage] = nullptr;
    UpdateInForce();
  }
  for (auto& p : program->params) parameters.erase(p.get());
  // The surviving partner keeps the link, so it is not paired again with a newer program.
  if (program->link && --program->link->members == 0) {
    gl.deleteProgram(program->link->program);
    delete program->link;
  }
  // GL keeps a deleted shader alive while it is attached to a program, so the partner's linked
  // program is not harmed.
  if (program->shader) gl.deleteShader(program->shader);
  auto& list = program->context->programs;
  list.erase(std::remove(list.begin(), list.end(), program), list.end());
  programs.erase(program);
  delete program;
}

}  // namespace

CGcontext cgCreateContext() {
  ++calls;
  CGcontext context = new _CGcontext;
  contexts.insert(context);
  return context;
}

// Destroy takes each program off the context's list, so the loop goes from the newest to the
// oldest and ends when the list is empty. Program and parameter handles of the context die with
// it.
void cgDestroyContext(CGcontext context) {
  ++calls;
  if (!contexts.count(context)) {
    Fail(CG_INVALID_CONTEXT_HANDLE_ERROR);
    return;
  }
  while (!context->programs.empty()) Destroy(context->programs.back());
  contexts.erase(context);
  delete context;
}

bool cgIsContext(CGcontext context) {
  ++calls;
  return contexts.count(context) != 0;
}

CGprogram cgCreateProgram(CGcontext context, CGenum type, const char* source, CGprofile profile,
                          const char* entry, const char**) {
  ++calls;
  // The arguments are checked before any GL object is made, so these early exits have nothing to
  // release.
  if (!contexts.count(context)) return Fail(CG_INVALID_CONTEXT_HANDLE_ERROR), nullptr;
  const Stage stage = StageOf(profile);
  if (stage == kNoStage) return Fail(CG_INVALID_PROFILE_ERROR), nullptr;
  if (type != CG_SOURCE || !source || (entry && std::strcmp(entry, "main") != 0))
    return Fail(CG_INVALID_ENUMERANT_ERROR), nullptr;
  if (!GlslReady()) return Fail(CG_NO_GL_ERROR), nullptr;

  const GLuint shader = gl.createShader(stage == kVertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
  gl.shaderSource(shader, 1, &source, nullptr);
  gl.compileShader(shader);
  GLint compiled = 0;
  gl.getShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // Stored on success too, so compiler warnings can be read; a failed link below replaces it with
  // the link log.
  SetListing(context, ShaderLog(shader));
  if (!compiled) {
    gl.deleteShader(shader);
    return Fail(CG_COMPILER_ERROR), nullptr;
  }
  _CGprogram* program = new _CGprogram;
  program->context = context;
  program->stage = stage;
  program->shader = shader;
  // The program is not registered anywhere yet, so deleting the shader and the object undoes
  // everything.
  if (!LinkWithPartner(program)) {
    gl.deleteShader(shader);
    delete program;
    return nullptr;
  }
  context->programs.push_back(program);
  programs.insert(program);
  // Linking is done by now, so if both profiles are already enabled this may put the new pair in
  // force at once. Later programs of the stage have to be loaded or bound explicitly.
  if (!current[stage]) MakeCurrent(program);
  return program;
}

void cgDestroyProgram(CGprogram program) {
  ++calls;
  if (KnownProgram(program)) Destroy(program);
}

CGparameter cgGetNamedParameter(CGprogram program, const char* name) {
  ++calls;
  if (!KnownProgram(program)) return nullptr;
  if (!name) return Fail(CG_INVALID_PARAM_HANDLE_ERROR), nullptr;
  for (auto& p : program->params)
    if (p->name == name) return p.get();
  // A name the shader lacks gets a handle as well, since the program may not be linked yet and
  // nothing can be checked here.
  program->params.emplace_back(new _CGparameter);
  _CGparameter* p = program->params.back().get();
  p->program = program;
  p->name = name;
  parameters.insert(p);
  return p;
}

CGerror cgGetError() {
  ++calls;
  const CGerror error = lastError;
  lastError = CG_NO_ERROR;
  return error;
}

const char* cgGetErrorString(CGerror error) {
  ++calls;
  switch (error) {
    case CG_NO_ERROR: return "No error has occurred.";
    case CG_COMPILER_ERROR: return "The compile returned an error.";
    case CG_LINK_ERROR: return "The programs could not be linked.";
    case CG_INVALID_PROFILE_ERROR: return "The profile is not supported.";
    case CG_INVALID_CONTEXT_HANDLE_ERROR: return "Invalid context handle.";
    case CG_INVALID_PROGRAM_HANDLE_ERROR: return "Invalid program handle.";
    case CG_INVALID_PARAM_HANDLE_ERROR: return "Invalid parameter handle.";
    case CG_INVALID_ENUMERANT_ERROR: return "Invalid enumerant parameter.";
    case CG_NO_GL_ERROR: return "No OpenGL 2.0 context with GLSL.";
    default: return "Unknown error.";
  }
}

const char* cgGetLastListing(CGcontext context) {
  ++calls;
  if (!contexts.count(context)) return Fail(CG_INVALID_CONTEXT_HANDLE_ERROR), nullptr;
  // The pointer leads into the context's own string and holds until the next compile or link
  // there, or until the context is destroyed.
  return context->hasListing ? context->listing.c_str() : nullptr;
}

bool cgGLIsProfileSupported(CGprofile profile) {
  ++calls;
  if (StageOf(profile) == kNoStage || !GlslReady()) return false;
  // The hook is asked only for known profiles and with GLSL ready, so it cannot offer one without
  // GL 2.0. It limits what is reported here; cgCreateProgram does not consult it.
  if (profileHook) return profileHook(profile);
  return profile == CG_PROFILE_ARBVP1 || profile == CG_PROFILE_ARBFP1;
}

void cgGLEnableProfile(CGprofile profile) {
  ++calls;
  SwitchProfile(profile, true);
}

void cgGLDisableProfile(CGprofile profile) {
  ++calls;
  SwitchProfile(profile, false);
}

void cgGLLoadProgram(CGprogram program) {
  ++calls;
  if (KnownProgram(program)) MakeCurrent(program);
}

void cgGLBindProgram(CGprogram program) {
  ++calls;
  if (KnownProgram(program)) MakeCurrent(program);
}

void cgGLSetStateMatrixParameter(CGparameter parameter, CGGLenum matrix, CGGLenum transform) {
  ++calls;
  if (!KnownParameter(parameter)) return;
  if (transform != CG_GL_MATRIX_IDENTITY ||
      (matrix != CG_GL_MODELVIEW_PROJECTION_MATRIX && matrix != CG_GL_TEXTURE_MATRIX)) {
    Fail(CG_INVALID_ENUMERANT_ERROR);
    return;
  }
  // The matrix is a snapshot of the GL state at this call; after the GL matrices change, the call
  // has to be repeated.
  float* out = parameter->values;
  if (matrix == CG_GL_TEXTURE_MATRIX) {
    glGetFloatv(GL_TEXTURE_MATRIX, out);
  } else {
    float projection[16], modelView[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    for (int column = 0; column < 4; ++column)
      for (int row = 0; row < 4; ++row) {
        float sum = 0.0f;
        // GL stores matrices by column, so row r of column c is at c * 4 + r. The result is
        // projection times model-view: out[12] sums projection[0], [4], [8] and [12] times
        // modelView[12] to [15].
        for (int k = 0; k < 4; ++k) sum += projection[k * 4 + row] * modelView[column * 4 + k];
        out[column * 4 + row] = sum;
      }
  }
  parameter->kind = kMatrix;
  Upload(parameter);
}

void cgGLEnableTextureParameter(CGparameter parameter) {
  ++calls;
  if (!KnownParameter(parameter)) return;
  TakeUnit(parameter);
  // Setting and enabling may come in either order. Enabling first binds texture 0 to the unit
  // until a texture is set; setting first only stores the name until this call binds it.
  parameter->textureEnabled = true;
  if (gl.ok) BindToUnit(parameter);
  Upload(parameter);
}

void cgGLSetTextureParameter(CGparameter parameter, unsigned int texture) {
  ++calls;
  if (!KnownParameter(parameter)) return;
  TakeUnit(parameter);
  parameter->texture = texture;
  if (parameter->textureEnabled && gl.ok) BindToUnit(parameter);
  Upload(parameter);
}

void cgGLSetParameter3fv(CGparameter parameter, const float* values) {
  ++calls;
  if (!KnownParameter(parameter)) return;
  if (!values) {
    Fail(CG_INVALID_ENUMERANT_ERROR);
    return;
  }
  // The three values are copied, so the caller's array may change afterwards.
  std::memcpy(parameter->values, values, 3 * sizeof(float));
  parameter->kind = kVector3;
  Upload(parameter);
}

// A null hook brings back the default choice of profiles. This call and the counter below are not
// counted themselves.
void CgLayer_SetProfileHook(CgProfileHook hook) { profileHook = hook; }

unsigned long CgLayer_CallCount() { return calls; }
