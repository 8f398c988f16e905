#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <Eigen/Core>
#include <mujoco/mujoco.h>

#include "wbc/multibody/data.h"
#include "wbc/multibody/model.h"

// The same model built in MuJoCo, from MJCF written here, and the maps
// between the two conventions. MuJoCo's free joint moves with the world
// velocity of the body's origin and the body-axes angular velocity; ours with
// both in the body's axes. Quaternions are (w, x, y, z) there, (x, y, z, w)
// here. Everything else matches: ball joints turn in the child's axes,
// hinges and slides along axes in the child's frame.
namespace MultibodyTest {

class MujocoModel {
public:
    explicit MujocoModel(const Tumbra::Multibody::Model& model) : mOurs(model) {
        const std::string xml = mjcf(model);
        auto vfs = std::make_unique<mjVFS>();
        mj_defaultVFS(vfs.get());
        const char* name = "model.xml";
        if (mj_makeEmptyFileVFS(vfs.get(), name, static_cast<int>(xml.size())) != 0)
            throw std::runtime_error("MuJoCo: no room in the virtual file system");
        std::memcpy(vfs->filedata[mj_findFileVFS(vfs.get(), name)], xml.data(), xml.size());
        char error[1000] = "";
        mModel = mj_loadXML(name, vfs.get(), error, sizeof(error));
        mj_deleteVFS(vfs.get());
        if (!mModel) throw std::runtime_error(std::string("MuJoCo: ") + error + "\n" + xml);
        mData = mj_makeData(mModel);
        for (int i = 0; i < model.linkCount(); ++i)
            mBody.push_back(mj_name2id(mModel, mjOBJ_BODY, ("link" + std::to_string(i)).c_str()));
    }
    ~MujocoModel() {
        mj_deleteData(mData);
        mj_deleteModel(mModel);
    }
    MujocoModel(const MujocoModel&) = delete;
    MujocoModel& operator=(const MujocoModel&) = delete;

    const mjModel* model() const { return mModel; }
    mjData* data() const { return mData; }
    int body(int link) const { return mBody[static_cast<std::size_t>(link)]; }

    /// Sets qpos and qvel to our q and v; `ours` holds the position stage of q.
    void setState(const Eigen::VectorXd& q, const Eigen::VectorXd& v,
                  const Tumbra::Multibody::Data& ours) const {
        const Eigen::MatrixXd t = velocityMap(ours);
        Eigen::Map<Eigen::VectorXd>(mData->qvel, mModel->nv) = t * v;
        for (int i = 0; i < mOurs.linkCount(); ++i) {
            const Tumbra::Multibody::Model::Link& link = mOurs.link(i);
            const int joint = mModel->body_jntadr[body(i)];
            if (joint < 0) continue;
            double* qpos = mData->qpos + mModel->jnt_qposadr[joint];
            const double* ours_q = q.data() + link.positionIndex;
            switch (link.settings.joint) {
            case Tumbra::Multibody::JointType::kFree: {
                // MuJoCo's free joint holds the body's world pose.
                const Eigen::Quaterniond world(ours.rotation[static_cast<std::size_t>(i)]);
                const Eigen::Vector3d& origin = ours.position[static_cast<std::size_t>(i)];
                std::memcpy(qpos, origin.data(), 3 * sizeof(double));
                setQuaternion(qpos + 3, world.coeffs().data());
                break;
            }
            case Tumbra::Multibody::JointType::kSpherical:
                setQuaternion(qpos, ours_q);
                break;
            default:
                qpos[0] = ours_q[0];
                break;
            }
        }
    }

    /// T with qvel = T v: the identity but for free joints, whose linear
    /// velocity turns from the body's axes into the world's.
    Eigen::MatrixXd velocityMap(const Tumbra::Multibody::Data& ours) const {
        Eigen::MatrixXd t = Eigen::MatrixXd::Zero(mModel->nv, mOurs.velocityCount());
        for (int i = 0; i < mOurs.linkCount(); ++i) {
            const Tumbra::Multibody::Model::Link& link = mOurs.link(i);
            const int joint = mModel->body_jntadr[body(i)];
            if (joint < 0) continue;
            const int dof = mModel->jnt_dofadr[joint];
            t.block(dof, link.velocityIndex, link.velocities, link.velocities).setIdentity();
            if (link.settings.joint == Tumbra::Multibody::JointType::kFree)
                t.block<3, 3>(dof, link.velocityIndex) = ours.rotation[static_cast<std::size_t>(i)];
        }
        return t;
    }

    /// dT/dt v: for a free joint R (w × v_linear), w and v_linear in body axes.
    Eigen::VectorXd velocityMapRate(const Eigen::VectorXd& v,
                                    const Tumbra::Multibody::Data& ours) const {
        Eigen::VectorXd rate = Eigen::VectorXd::Zero(mModel->nv);
        for (int i = 0; i < mOurs.linkCount(); ++i) {
            const Tumbra::Multibody::Model::Link& link = mOurs.link(i);
            const int joint = mModel->body_jntadr[body(i)];
            if (joint < 0 || link.settings.joint != Tumbra::Multibody::JointType::kFree) continue;
            const Eigen::Vector3d linear = v.segment<3>(link.velocityIndex);
            const Eigen::Vector3d angular = v.segment<3>(link.velocityIndex + 3);
            rate.segment<3>(mModel->jnt_dofadr[joint]) =
                ours.rotation[static_cast<std::size_t>(i)] * angular.cross(linear);
        }
        return rate;
    }

    /// MJCF of the model: one body per link, nested as the tree, with its
    /// joint and inertia and nothing else.
    static std::string mjcf(const Tumbra::Multibody::Model& model) {
        const Eigen::Vector3d g = model.gravity();
        std::string xml = "<mujoco><compiler angle=\"radian\" inertiafromgeom=\"false\"/>"
                          "<option gravity=\"" +
                          numbers(g.data(), 3) + "\"/><worldbody>";
        for (int i = 0; i < model.linkCount(); ++i)
            if (model.link(i).settings.parent < 0) xml += body(model, i);
        return xml + "</worldbody></mujoco>";
    }

private:
    static void setQuaternion(double* wxyz, const double* xyzw) {
        wxyz[0] = xyzw[3];
        std::memcpy(wxyz + 1, xyzw, 3 * sizeof(double));
    }

    static std::string numbers(const double* values, int count) {
        std::string out;
        for (int k = 0; k < count; ++k) {
            char text[32];
            std::snprintf(text, sizeof(text), "%s%.17g", k ? " " : "", values[k]);
            out += text;
        }
        return out;
    }

    static std::string body(const Tumbra::Multibody::Model& model, int i) {
        using Tumbra::Multibody::JointType;
        const Tumbra::Multibody::LinkSettings& s = model.link(i).settings;
        const Eigen::Quaterniond& r = s.placementRotation;
        const double quat[4] = {r.w(), r.x(), r.y(), r.z()};
        const Eigen::Matrix3d& in = s.inertia;
        const double full[6] = {in(0, 0), in(1, 1), in(2, 2), in(0, 1), in(0, 2), in(1, 2)};
        std::string xml = "<body name=\"link" + std::to_string(i) + "\" pos=\"" +
                          numbers(s.placementTranslation.data(), 3) + "\" quat=\"" +
                          numbers(quat, 4) + "\">";
        const char* types[] = {"free", "ball", "hinge", "slide"};
        const bool axis = s.joint == JointType::kRevolute || s.joint == JointType::kPrismatic;
        if (s.joint != JointType::kFixed)
            xml += std::string("<joint type=\"") + types[static_cast<int>(s.joint)] + "\"" +
                   (axis ? " axis=\"" + numbers(s.axis.data(), 3) + "\"" : "") + "/>";
        xml += "<inertial pos=\"" + numbers(s.centreOfMass.data(), 3) + "\" mass=\"" +
               numbers(&s.mass, 1) + "\" fullinertia=\"" + numbers(full, 6) + "\"/>";
        for (int j = i + 1; j < model.linkCount(); ++j)
            if (model.link(j).settings.parent == i) xml += body(model, j);
        return xml + "</body>";
    }

    const Tumbra::Multibody::Model& mOurs;
    mjModel* mModel = nullptr;
    mjData* mData = nullptr;
    std::vector<int> mBody;
};

}  // namespace MultibodyTest
