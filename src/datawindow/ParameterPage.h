#pragma once
// The data window's page 3, the pharmacokinetic parameters of both models, their set lists and the parameter-set file.

class ParameterPage {
 public:
};
