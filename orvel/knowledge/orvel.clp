; The Orvel class library. Everything lives in module mdOrVEL, which every rule set
; imports. Instances of clORVEL's subclasses outlive a rule set's run and are kept in the
; state file; everything else is removed after each rule set.
;
; Event text always arrives as CLIPS strings: match keys, labels and values are strings,
; Parent and ObjectID are instance names, so rules join items to their events by equal
; variables.

(defmodule mdOrVEL (export ?ALL))

(defglobal mdOrVEL
  ?*OrVELRev* = 1
  ?*NewRpt* = 0)

(defclass mdOrVEL::clORVEL "Persistent instances."
  (is-a USER)
  (role abstract))

; Made by the manager before each interest query and each rule-set run.
(defclass mdOrVEL::clService (is-a USER) (role concrete))
(defclass mdOrVEL::clsRelate (is-a USER) (role concrete))

; ---------------------------------------------------------------- events and items

(defclass mdOrVEL::clsOBJ "Events and items: ObjectID is the instance's own name."
  (is-a clORVEL)
  (role abstract)
  (slot ObjectID (type INSTANCE-NAME))
  (slot SourceModule))

(defmessage-handler mdOrVEL::clsOBJ init after ()
  (bind ?self:ObjectID (instance-name ?self)))

(defclass mdOrVEL::clsENT "A translated event."
  (is-a clsOBJ)
  (role abstract)
  (multislot MatchKeys))

(defclass mdOrVEL::clsENT_Errlog (is-a clsENT) (role concrete) (pattern-match reactive))
(defclass mdOrVEL::clsENT_Config (is-a clsENT) (role concrete) (pattern-match reactive))

(defclass mdOrVEL::clsITM "A translated field under its event or group."
  (is-a clsOBJ)
  (role abstract)
  (slot Parent (type INSTANCE-NAME))
  (slot Label)
  (slot Value))

(defclass mdOrVEL::clsITM_Group (is-a clsITM) (role concrete) (pattern-match reactive))
(defclass mdOrVEL::clsITM_Number (is-a clsITM) (role concrete) (pattern-match reactive))
(defclass mdOrVEL::clsITM_Numeric (is-a clsITM_Number) (role concrete) (pattern-match reactive))
(defclass mdOrVEL::clsITM_Generic (is-a clsITM) (role concrete) (pattern-match reactive))
(defclass mdOrVEL::clsITM_String (is-a clsITM) (role concrete) (pattern-match reactive))
(defclass mdOrVEL::clsITM_Date (is-a clsITM) (role concrete) (pattern-match reactive))
(defclass mdOrVEL::clsITM_Register (is-a clsITM) (role concrete) (pattern-match reactive))

; ---------------------------------------------------------------- rule sets

(defclass mdOrVEL::clKRS "One enrolled knowledge rule set."
  (is-a clORVEL)
  (role abstract)
  (slot FileName (type STRING SYMBOL))
  (slot ModuleName (type SYMBOL STRING))
  (slot Priority (default 5))
  (multislot Interests (type STRING) (visibility public)))

(defmessage-handler mdOrVEL::clKRS msInterestQuery ()
  0)

; Rule sets over error-log events. With Interests, a rule set runs only when an event
; carries one of those match keys; without, on any error-log event.
(defclass mdOrVEL::clKRS_Errlog
  (is-a clKRS)
  (role concrete)
  (pattern-match non-reactive))

(deffunction mdOrVEL::sharesKey (?wanted ?keys)
  (progn$ (?k ?wanted)
    (if (member$ ?k ?keys) then (return TRUE)))
  FALSE)

(defmessage-handler mdOrVEL::clKRS_Errlog msInterestQuery ()
  (bind ?wanted ?self:Interests)
  (if (any-instancep ((?e clsENT_Errlog))
        (or (= (length$ ?wanted) 0)
            (sharesKey ?wanted ?e:MatchKeys)))
   then 1
   else 0))

; ---------------------------------------------------------------- reports

; A report answers msReportQuery with -1 while it waits to be handed over, 0 once it was,
; or a positive number of milliseconds to wait before asking again.
(defclass mdOrVEL::clRPT "A finding."
  (is-a clORVEL)
  (role abstract)
  (slot ReportState (default Ready)))

(defmessage-handler mdOrVEL::clRPT msReportQuery ()
  (if (eq ?self:ReportState Done) then 0 else -1))

(defmessage-handler mdOrVEL::clRPT msReportDone ()
  (bind ?self:ReportState Done)
  TRUE)

; The text of a slot as the front ends show it: strings as they are, members of a
; multifield separated by blanks.
(defmessage-handler mdOrVEL::clRPT msSlotValueToStr (?slot)
  (bind ?v (send ?self (sym-cat get- ?slot)))
  (if (multifieldp ?v)
   then
    (bind ?text "")
    (progn$ (?x ?v)
      (if (> ?x-index 1) then (bind ?text (str-cat ?text " ")))
      (bind ?text (str-cat ?text ?x)))
    ?text
   else
    (str-cat ?v)))

(defclass mdOrVEL::clsRPT_Errlog "A finding on error-log events."
  (is-a clRPT)
  (role concrete)
  (pattern-match reactive)
  (slot TheoryID (default ""))
  (slot BriefDescription (default ""))
  (slot FullDescription (default ""))
  (slot EntityType (default ""))
  (slot EntityName (default ""))
  (slot SourceRule (default "")))

(defclass mdOrVEL::clsMEDIUMEVENT "A finding of lesser weight, kept with the events."
  (is-a clRPT)
  (role concrete)
  (pattern-match reactive)
  (slot TheoryID (default ""))
  (slot BriefDescription (default ""))
  (slot FullDescription (default ""))
  (slot EntityType (default ""))
  (slot EntityName (default ""))
  (slot SourceRule (default "")))

(defclass mdOrVEL::clRPT_NoFault "Made when no rule set reported anything."
  (is-a clRPT)
  (role concrete)
  (slot SourceRule))

; ---------------------------------------------------------------- memory over time

; What a rule set remembers between events (counts within a time window). The manager
; deletes an instance once it is not Locked and its XTime (seconds since 1970) has passed.
(defclass mdOrVEL::clsEXP_Memo
  (is-a clORVEL)
  (role concrete)
  (pattern-match reactive)
  (slot Locked (type INTEGER) (default 0))
  (slot Persistency (type INTEGER) (default 0))
  (slot XTime (type INTEGER) (default 0))
  (slot Key (type STRING) (default ""))
  (slot Count (type INTEGER) (default 0)))
