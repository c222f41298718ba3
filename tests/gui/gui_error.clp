; A rule set of the windowed program's tests (match key "MARLET_TEST", as the tests' rule library marks
; its events): its rule fails while it runs, so the inference returns an error.

(defmodule mdKRS_GuiError (import mdOrVEL ?ALL))

(defrule mdKRS_GuiError::Enroll
  (ORVEL ENROLLMENT FILENAME ?file)
  =>
  (make-instance of clKRS_Errlog
    (FileName ?file)
    (ModuleName mdKRS_GuiError)
    (Priority 5)
    (Interests "MARLET_TEST")))

(defrule mdKRS_GuiError::Fails
  (ORVEL INFERENCE)
  (object (is-a clsENT_Errlog) (MatchKeys $? "MARLET_TEST" $?))
  =>
  (bind ?*NewRpt* (+ 1 (nth$ 1 (create$ not-a-number)))))
