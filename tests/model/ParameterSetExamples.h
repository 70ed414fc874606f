#pragma once
// Example parameter sets for the tests of the parameter-set file: values that tell every field apart, so a value in
// the wrong line shows, and that agree as the page computes them. A test that needs two sets of one name with other
// values gives another body weight.
#include <string>

#include "model/ParameterSetFile.h"

inline NamedParameter OneSet(const std::string& name, const std::string& weight = "60") {
  Parameter p;
  p.BW = weight;
  p.Ka = "1.2";
  p.CL = "0.05";
  p.Vdst = "0.7";
  p.Ke = "0.0714";
  p.BA = "1";
  p.Thlf = "9.7";
  return {name, p};
}

inline NamedParameter2 TwoSet(const std::string& name, const std::string& weight = "50") {
  Parameter2 p;
  p.BW2 = weight;
  p.Ka2 = "0.9";
  p.CL2 = "0.06";
  p.VolD2 = "0.21";
  p.K10 = "0.2857";
  p.K12 = "0.4";
  p.K21 = "0.3";
  p.alpha = "0.8893";
  p.beta = "0.0964";
  p.BA2 = "0.8";
  return {name, p};
}
