#pragma once

namespace vantor {

class InterfacePass;
class ScenePass;

// A driver compiles a shader anew for each kind of texture and blending that it is used with, which
// would stall the frame in which an effect first shows. These draw a scrap in each such way.
void WarmUp(ScenePass& pass);
void WarmUp(InterfacePass& pass);

}  // namespace vantor
