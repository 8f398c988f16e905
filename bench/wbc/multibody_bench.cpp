#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "tests/wbc/multibody/mujoco_reference.h"
#include "tests/wbc/multibody/test_models.h"
#include "wbc/multibody/bias_forces.h"
#include "wbc/multibody/centre_of_mass.h"
#include "wbc/multibody/jacobian.h"
#include "wbc/multibody/kinematics.h"
#include "wbc/multibody/mass_matrix.h"

using namespace Tumbra::Multibody;

namespace {

constexpr int kStates = 20;

struct States {
    std::vector<Eigen::VectorXd> q, v;
};

States randomStates(const Model& model) {
    std::mt19937_64 random(3);
    States states;
    for (int i = 0; i < kStates; ++i) {
        states.q.push_back(MultibodyTest::randomConfiguration(model, random));
        states.v.push_back(MultibodyTest::randomVelocity(model, random));
    }
    return states;
}

// Our whole evaluation for a controller: both stages, the mass matrix, the
// bias forces, the Jacobian of every link and of the centre of mass.
struct Ours {
    explicit Ours(const Model& model)
        : data(model), link(6, model.velocityCount()), com(3, model.velocityCount()) {}

    void run(const Model& model, const Eigen::VectorXd& q, const Eigen::VectorXd& v) {
        forwardKinematics(model, q, data);
        forwardVelocity(model, v, data);
        massMatrix(model, data);
        biasForces(model, data);
        for (int i = 0; i < model.linkCount(); ++i) {
            linkJacobian(model, data, i, link);
            benchmark::DoNotOptimize(link.data());
        }
        centreOfMassJacobian(model, data, com);
        benchmark::DoNotOptimize(data.massMatrix.data());
        benchmark::DoNotOptimize(data.biasForces.data());
        benchmark::DoNotOptimize(com.data());
    }

    Data data;
    Eigen::MatrixXd link, com;
};

// MuJoCo's position and velocity stages and its dense mass matrix.
struct Mujoco {
    explicit Mujoco(const Model& model, const States& states) : reference(model) {
        Data data(model);
        for (int i = 0; i < kStates; ++i) {
            forwardKinematics(model, states.q[static_cast<std::size_t>(i)], data);
            reference.setState(states.q[static_cast<std::size_t>(i)],
                               states.v[static_cast<std::size_t>(i)], data);
            const mjModel* m = reference.model();
            qpos.emplace_back(Eigen::Map<Eigen::VectorXd>(reference.data()->qpos, m->nq));
            qvel.emplace_back(Eigen::Map<Eigen::VectorXd>(reference.data()->qvel, m->nv));
        }
        full.resize(reference.model()->nv * reference.model()->nv);
    }

    void run(int state) {
        const mjModel* m = reference.model();
        mjData* d = reference.data();
        Eigen::Map<Eigen::VectorXd>(d->qpos, m->nq) = qpos[static_cast<std::size_t>(state)];
        Eigen::Map<Eigen::VectorXd>(d->qvel, m->nv) = qvel[static_cast<std::size_t>(state)];
        mj_fwdPosition(m, d);
        mj_fwdVelocity(m, d);
        mj_fullM(m, full.data(), d->qM);
        benchmark::DoNotOptimize(full.data());
        benchmark::DoNotOptimize(d->qfrc_bias);
    }

    MultibodyTest::MujocoModel reference;
    std::vector<Eigen::VectorXd> qpos, qvel;
    std::vector<double> full;
};

double microseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Both evaluations of the 15-link character, one after the other on the same
// 20 states; counters give each in µs per call and ours over MuJoCo's.
void BM_CharacterAgainstMujoco(benchmark::State& state) {
    const MultibodyTest::TestModel test = MultibodyTest::character();
    const States states = randomStates(test.model);
    Ours ours(test.model);
    Mujoco mujoco(test.model, states);
    std::chrono::steady_clock::duration oursTime{}, mujocoTime{};
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ours.run(test.model, states.q[static_cast<std::size_t>(i)],
                 states.v[static_cast<std::size_t>(i)]);
        const auto middle = std::chrono::steady_clock::now();
        mujoco.run(i);
        const auto end = std::chrono::steady_clock::now();
        oursTime += middle - start;
        mujocoTime += end - middle;
        i = (i + 1) % kStates;
    }
    const auto calls = static_cast<double>(state.iterations());
    state.counters["ours_us"] = microseconds(oursTime) / calls;
    state.counters["mujoco_us"] = microseconds(mujocoTime) / calls;
    state.counters["ratio"] = microseconds(oursTime) / microseconds(mujocoTime);
}
BENCHMARK(BM_CharacterAgainstMujoco);

enum Piece { kStages, kMassMatrix, kBiasForces, kJacobians };

// Each part of our evaluation alone, after the stages it reads.
void BM_CharacterPiece(benchmark::State& state) {
    const MultibodyTest::TestModel test = MultibodyTest::character();
    const Model& model = test.model;
    const States states = randomStates(model);
    Ours ours(model);
    ours.run(model, states.q[0], states.v[0]);
    const auto piece = static_cast<Piece>(state.range(0));
    for (auto _ : state) {
        switch (piece) {
        case kStages:
            forwardKinematics(model, states.q[0], ours.data);
            forwardVelocity(model, states.v[0], ours.data);
            break;
        case kMassMatrix:
            massMatrix(model, ours.data);
            break;
        case kBiasForces:
            biasForces(model, ours.data);
            break;
        case kJacobians:
            for (int i = 0; i < model.linkCount(); ++i) {
                linkJacobian(model, ours.data, i, ours.link);
                benchmark::DoNotOptimize(ours.link.data());
            }
            centreOfMassJacobian(model, ours.data, ours.com);
            break;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CharacterPiece)
    ->ArgName("stages_mass_bias_jacobians")
    ->Arg(kStages)
    ->Arg(kMassMatrix)
    ->Arg(kBiasForces)
    ->Arg(kJacobians);

}  // namespace
