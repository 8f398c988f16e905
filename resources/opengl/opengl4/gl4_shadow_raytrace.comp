#version 430

// Ray-traced soft shadows (red, 1 = lit). Pass 0 traces one ray for the
// pixels whose blue noise is at least 0.65; pass 1 keeps uniform tiles at
// their mean and traces the frame's per-pixel sample count elsewhere. Rays
// leave the surface towards the light within a cone of the light's size and
// stop at the first hit in the scene's two-level hierarchy.
layout(local_size_x = 8, local_size_y = 8) in;

layout(r32f, binding = 0) uniform image2D u_shadow;
layout(r32f, binding = 1) uniform readonly image2D u_tileMean;
layout(r8, binding = 5) uniform readonly image2D u_geometryMask;

uniform sampler2D u_normalTexture;
uniform sampler2D u_positionTexture;
uniform sampler2D u_blueNoiseTexture;

uniform int u_passIndex;
uniform int u_noiseSeed;
uniform float u_minDistance;  // scene units
uniform float u_maxDistance;  // scene units
uniform vec3 u_lightDir;      // towards the light, unit length
uniform float u_lightSize;    // 0 = hard shadows

struct BvhNode {
    vec3 boundsMin;
    uint firstChildOrPrim;
    vec3 boundsMax;
    uint primCount;
};

struct Instance {
    mat4 world;
    mat4 inverseWorld;
    int rootIndex;
    int reserved0;
    int reserved1;
    int reserved2;
};

layout(std430, binding = 2) readonly buffer SceneBvh { BvhNode sceneNodes[]; };
layout(std430, binding = 3) readonly buffer MeshesBvh { BvhNode meshNodes[]; };
layout(std430, binding = 4) readonly buffer Instances { Instance instances[]; };
layout(std430, binding = 5) readonly buffer Triangles { float triangles[]; };
layout(std430, binding = 6) buffer RayCount {
    uint currentRayCount;
    uint tileCount;
    uint maxRayCount;
    uint sampleCountPerPixel;
};

const int STACK_SIZE = 16;
const float NOISE_THRESHOLD = 0.65;
const float PI = 3.14159265359;

shared float s_geometryMask;
shared float s_tileMean;

int xorshift(int seed) {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
}

float radicalInverse(uint i, uint base) {
    float inverseBase = 1.0 / float(base);
    float fraction = inverseBase;
    float result = 0.0;
    while (i > 0u) {
        result += float(i % base) * fraction;
        i /= base;
        fraction *= inverseBase;
    }
    return result;
}

bool hitsBox(vec3 origin, vec3 inverseDirection, vec3 lo, vec3 hi, float tMin, float tMax) {
    vec3 t0 = (lo - origin) * inverseDirection;
    vec3 t1 = (hi - origin) * inverseDirection;
    vec3 near = min(t0, t1);
    vec3 far = max(t0, t1);
    float enter = max(max(near.x, near.y), max(near.z, tMin));
    float exit = min(min(far.x, far.y), min(far.z, tMax));
    return enter <= exit;
}

bool hitsTriangle(uint first, vec3 origin, vec3 direction, float tMin, float tMax) {
    vec3 p0 = vec3(triangles[first], triangles[first + 1u], triangles[first + 2u]);
    vec3 e1 = vec3(triangles[first + 3u], triangles[first + 4u], triangles[first + 5u]);
    vec3 e2 = vec3(triangles[first + 6u], triangles[first + 7u], triangles[first + 8u]);
    vec3 n = vec3(triangles[first + 9u], triangles[first + 10u], triangles[first + 11u]);
    vec3 c = p0 - origin;
    vec3 r = cross(direction, c);
    float det = dot(n, direction);
    if (det == 0.0) return false;
    float u = dot(r, e2) / det;
    float v = dot(r, e1) / det;
    float w = 1.0 - u - v;
    float t = dot(n, c) / det;
    return u >= 0.0 && v >= 0.0 && w >= 0.0 && t >= tMin && t < tMax;
}

bool hitsMesh(Instance instance, vec3 origin, vec3 direction) {
    vec3 localOrigin = (instance.inverseWorld * vec4(origin, 1.0)).xyz;
    vec3 localEnd = (instance.inverseWorld * vec4(origin + direction * u_maxDistance, 1.0)).xyz;
    vec3 localDirection = normalize(localEnd - localOrigin);
    float localMax = length(localEnd - localOrigin);
    float localMin = u_minDistance * localMax / u_maxDistance;
    vec3 inverseDirection = 1.0 / localDirection;

    uint stack[STACK_SIZE];
    int held = 0;
    stack[held++] = uint(instance.rootIndex);
    while (held > 0) {
        BvhNode node = meshNodes[stack[--held]];
        if (!hitsBox(localOrigin, inverseDirection, node.boundsMin, node.boundsMax, localMin,
                     localMax))
            continue;
        if (node.primCount == 0u) {
            if (held < STACK_SIZE - 1) {
                stack[held++] = node.firstChildOrPrim;
                stack[held++] = node.firstChildOrPrim + 1u;
            }
            continue;
        }
        for (uint i = 0u; i < node.primCount; ++i) {
            uint first = (node.firstChildOrPrim + i) * 12u;
            if (hitsTriangle(first, localOrigin, localDirection, localMin, localMax)) return true;
        }
    }
    return false;
}

bool hitsScene(vec3 origin, vec3 direction) {
    vec3 inverseDirection = 1.0 / direction;
    uint stack[STACK_SIZE];
    int held = 0;
    stack[held++] = 0u;
    while (held > 0) {
        BvhNode node = sceneNodes[stack[--held]];
        if (!hitsBox(origin, inverseDirection, node.boundsMin, node.boundsMax, u_minDistance,
                     u_maxDistance))
            continue;
        if (node.primCount == 0u) {
            if (held < STACK_SIZE - 1) {
                stack[held++] = node.firstChildOrPrim;
                stack[held++] = node.firstChildOrPrim + 1u;
            }
            continue;
        }
        for (uint i = 0u; i < node.primCount; ++i) {
            if (hitsMesh(instances[node.firstChildOrPrim + i], origin, direction)) return true;
        }
    }
    return false;
}

vec3 coneSample(uint i, uint count, vec2 pixelOffset, float noise, vec3 tangent, vec3 bitangent,
                float coneRadius) {
    vec2 h = vec2(radicalInverse(i, 2u), radicalInverse(i, 3u));
    vec2 r = fract(h + fract(pixelOffset) + noise);
    float angle = (float(i) + r.y) / float(count) * 2.0 * PI;
    float radius = coneRadius * sqrt(r.x);
    return normalize(u_lightDir + radius * cos(angle) * tangent + radius * sin(angle) * bitangent);
}

void main() {
    ivec2 pixel = ivec2(gl_GlobalInvocationID.xy);
    ivec2 size = imageSize(u_shadow);
    ivec2 tile = pixel / 32;
    if (gl_LocalInvocationIndex == 0u) {
        s_geometryMask = imageLoad(u_geometryMask, tile).r;
        s_tileMean = u_passIndex == 1 ? imageLoad(u_tileMean, tile).r : 0.0;
    }
    barrier();

    if (pixel.x >= size.x || pixel.y >= size.y || s_geometryMask == 0.0) return;
    vec2 uv = (vec2(pixel) + 0.5) / vec2(textureSize(u_normalTexture, 0));
    vec3 normal = texture(u_normalTexture, uv).xyz;
    if (dot(normal, normal) < 1e-6) return;
    if (u_passIndex == 1 && s_tileMean * (1.0 - s_tileMean) == 0.0) {
        imageStore(u_shadow, pixel, vec4(s_tileMean));
        return;
    }
    float b = texelFetch(u_blueNoiseTexture, pixel % 64, 0).r;
    if (u_passIndex == 0 && b < NOISE_THRESHOLD) return;

    vec3 origin = texture(u_positionTexture, uv).xyz + normal * 0.01;
    vec3 tangent = normalize(cross(u_lightDir, vec3(0.0, 1.0, 0.0)));
    vec3 bitangent = normalize(cross(tangent, u_lightDir));
    float coneRadius = u_lightSize / 100.0;

    float occlusion = 0.0;
    uint first = 0u;
    uint count = 1u;
    if (u_passIndex == 1) {
        count = sampleCountPerPixel;
        if (b >= NOISE_THRESHOLD) {
            occlusion = 1.0 - imageLoad(u_shadow, pixel).r;
            first = 1u;
        }
    }

    int seed = pixel.x + pixel.y * size.x + u_noiseSeed;
    seed = xorshift(seed);
    float offsetX = fract(float(seed) * 0.00001);
    seed = xorshift(seed);
    float offsetY = fract(float(seed) * 0.00001);
    vec2 pixelOffset = vec2(offsetX, offsetY);

    uint traced = 0u;
    for (uint i = first; i < count; ++i) {
        atomicAdd(currentRayCount, 1u);
        vec3 direction = coneSample(i, count, pixelOffset, b, tangent, bitangent, coneRadius);
        if (hitsScene(origin, direction)) occlusion += 1.0;
        ++traced;
    }
    float rays = float(first + traced);
    imageStore(u_shadow, pixel, vec4(1.0 - occlusion / max(rays, 0.0001)));
}
