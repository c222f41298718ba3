; System-bus errors of ZV5 systems (match key "ZQP_SYS12_ZV5").

(defmodule mdKRS_ZV5_SysBus (import mdOrVEL ?ALL))

(defrule mdKRS_ZV5_SysBus::Enroll
  (ORVEL ENROLLMENT FILENAME ?file)
  =>
  (make-instance of clKRS_Errlog
    (FileName ?file)
    (ModuleName mdKRS_ZV5_SysBus)
    (Priority 5)
    (Interests "ZQP_SYS12_ZV5")))

(defrule mdKRS_ZV5_SysBus::SystemBusError
  (ORVEL INFERENCE)
  (object (is-a clsENT_Errlog) (ObjectID ?event) (MatchKeys $? "ZQP_SYS12_ZV5" $?))
  =>
  (make-instance of clsRPT_Errlog
    (TheoryID "ZV5-0012")
    (BriefDescription "System bus error")
    (FullDescription "The system bus of a ZV5 system logged an error. Check the CPU module and the system-bus connections.")
    (EntityType "System Bus")
    (EntityName (str-cat ?event))
    (SourceRule "mdKRS_ZV5_SysBus::SystemBusError"))
  (bind ?*NewRpt* 1))
