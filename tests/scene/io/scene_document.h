#pragma once

// A small "tumbra-1.0" scene document as the writer lays it out: a solver
// (entity 1), a group and a marker of it, and a pin constraint.
inline constexpr const char* kSceneDocument = R"({
  "schema": "tumbra-1.0",
  "context": {
    "LinearUnit": {
      "type": "LinearUnit",
      "members": {
        "label": "cm",
        "centimetersPerUnit": 1.0
      }
    }
  },
  "entities": {
    "1": {
      "id": 1,
      "components": {
        "SolverComponent": {
          "type": "SolverComponent",
          "members": {
            "type": "TGS",
            "substeps": 4,
            "gravity": {
              "type": "Vector3",
              "values": [0.0, -982.0, 0.0]
            },
            "timeMultiplier": 1.0,
            "enabled": true
          }
        },
        "NameComponent": {
          "type": "NameComponent",
          "members": {
            "value": "tmSolver",
            "path": "|tmSolver",
            "shortestPath": "tmSolver"
          }
        }
      }
    },
    "1048577": {
      "id": 1048577,
      "components": {
        "SceneComponent": {
          "type": "SceneComponent",
          "members": {
            "entity": {
              "type": "Entity",
              "value": 1
            }
          }
        },
        "NameComponent": {
          "type": "NameComponent",
          "members": {
            "value": "tmGroup",
            "path": "|tmGroup",
            "shortestPath": "tmGroup"
          }
        },
        "GroupUIComponent": {
          "type": "GroupUIComponent",
          "members": {
            "selfCollide": false,
            "inputType": "Inherit",
            "stiffness": 0.10000000149011612,
            "enabled": true
          }
        }
      }
    },
    "2097154": {
      "id": 2097154,
      "components": {
        "SceneComponent": {
          "type": "SceneComponent",
          "members": {
            "entity": {
              "type": "Entity",
              "value": 1
            }
          }
        },
        "GroupComponent": {
          "type": "GroupComponent",
          "members": {
            "entity": {
              "type": "Entity",
              "value": 1048577
            }
          }
        },
        "OrderComponent": {
          "type": "OrderComponent",
          "members": {
            "value": 3
          }
        },
        "NameComponent": {
          "type": "NameComponent",
          "members": {
            "value": "hip",
            "path": "|root|hip",
            "shortestPath": "hip"
          }
        },
        "ColorComponent": {
          "type": "ColorComponent",
          "members": {
            "value": {
              "type": "Color4",
              "values": [0.5, 0.5, 0.5, 0.25]
            }
          }
        },
        "CollisionGroupComponent": {
          "type": "CollisionGroupComponent",
          "members": {
            "value": -2
          }
        },
        "ParentComponent": {
          "type": "ParentComponent",
          "members": {
            "entity": {
              "type": "Entity",
              "value": 0
            }
          }
        },
        "ScaleComponent": {
          "type": "ScaleComponent",
          "members": {
            "value": {
              "type": "Vector3",
              "values": [1.0, 2.0, 3.0]
            },
            "absolute": {
              "type": "Vector3",
              "values": [0.5, 0.25, 0.125]
            }
          }
        },
        "RigidComponent": {
          "type": "RigidComponent",
          "members": {
            "enabled": true,
            "kinematic": 1,
            "densityType": "Flesh",
            "mass": 3,
            "friction": 0.800000011920929,
            "collide": false
          }
        },
        "GeometryDescriptionComponent": {
          "type": "GeometryDescriptionComponent",
          "members": {
            "type": "Capsule",
            "rotation": {
              "type": "Quaternion",
              "values": [0.0, 0.0, 0.7071067811865476, 0.7071067811865476]
            },
            "offset": {
              "type": "Vector3",
              "values": [0.0, 5.5, 0.0]
            }
          }
        },
        "ConvexMeshComponents": {
          "type": "ConvexMeshComponents",
          "members": {
            "vertices": {
              "type": "PointArray",
              "values": [1, 2, 3, 4, 5, 6]
            },
            "indices": {
              "type": "UintArray",
              "values": [0, 1, 2, 3, 4, 5, 6]
            }
          }
        },
        "RestComponent": {
          "type": "RestComponent",
          "members": {
            "matrix": {
              "type": "Matrix44",
              "values": [1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 10.0, 20.0, 30.0, 1.0]
            }
          }
        }
      }
    },
    "3145731": {
      "id": 3145731,
      "components": {
        "SceneComponent": {
          "type": "SceneComponent",
          "members": {
            "entity": {
              "type": "Entity",
              "value": 1
            }
          }
        },
        "PinJointComponent": {
          "type": "PinJointComponent",
          "members": {}
        }
      }
    }
  },
  "info": {
    "tumbraVersion": "2026.03.11",
    "upAxis": "y",
    "entitiesCount": 4,
    "registrySize": 4,
    "registryAlive": 4,
    "timestamp": 1798000000,
    "serialisationTimeMs": 0.25
  },
  "ui": {
    "filename": "Memory",
    "thumbnail": ""
  }
})";
